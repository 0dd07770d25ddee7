#pragma once
// Keeps replies in the order their calls were made. A call takes its place when its reply is
// in and keeps it until the reply has been handed over (or the call ends otherwise); it may
// hand over once no earlier call holds a place. Calls whose reply has not come yet hold none,
// so a slow service path never holds up the others. Main loop only.
#include <QtGlobal>

#include <set>

class ApiReplyOrder {
public:
    // A call's place, given up when it goes (the call's task may be stopped at any wait).
    class Place {
    public:
        Place(ApiReplyOrder& order, qint32 callId);
        ~Place() { Leave(); }
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        bool IsNext() const;
        void Leave();

    private:
        ApiReplyOrder* _order;
        qint32 _callId;
        bool _held = true;
    };

private:
    std::set<qint32> _waiting;  // call ids, which grow with each call made
};
