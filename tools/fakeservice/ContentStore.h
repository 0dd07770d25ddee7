#pragma once
// The protected content store: "EndUser/GetS3File&path=NAME" hands out a signed address
// "/content-store/NAME?expires=...&signature=..." on this same service, which serves the file
// NAME of one folder only while the signature is valid (403 otherwise) and only to a request
// that carries no bearer token (400 otherwise), as a real signed download would. Public files
// are served as they are under "/content/".
#include <string>

class FakeService;

class ContentStore {
public:
    // `folder` holds the files; `apiBase` is where the service path lives ("/api/").
    static void Install(FakeService& service, const std::string& folder, const std::string& apiBase = "/api/");
    // Public files: "<prefix>NAME" serves the file NAME of `folder` to anyone (media of tours).
    static void InstallPublic(FakeService& service, const std::string& folder, const std::string& prefix = "/content/");
    // The signature the store expects for a name and an expiry (seconds since the epoch).
    static std::string Signature(const std::string& name, long long expires);
};
