#!/usr/bin/env python3
"""The set-up and run scripts, each run in a temporary folder with stand-ins on PATH.

dpkg-query, apt-get and sudo are replaced by small scripts that record their calls (dpkg-query
may also ask the real one); run.sh gets a stand-in cmake, fake service and client, so nothing
is built or installed and no window opens. Usage: scripts_test.py SOURCE_DIR [unittest args].
"""
import os
import pathlib
import shutil
import socket
import stat
import subprocess
import sys
import tempfile
import unittest

SOURCE = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else ".").resolve()
REAL_DPKG_QUERY = shutil.which("dpkg-query")


def write_exe(path, text):
    path.write_text(text)
    path.chmod(path.stat().st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


class ScriptFixture(unittest.TestCase):
    def setUp(self):
        self.tmp = pathlib.Path(tempfile.mkdtemp(prefix="vxo-scripts-"))
        self.addCleanup(shutil.rmtree, self.tmp, True)
        self.bin = self.tmp / "bin"
        self.bin.mkdir()
        self.calls = self.tmp / "calls.log"
        self.calls.touch()
        for tool in ("apt-get", "sudo", "cmake"):
            # sudo runs its command, so "sudo apt-get" is recorded twice over.
            tail = 'exec "$@"' if tool == "sudo" else ""
            write_exe(self.bin / tool, f'#!/bin/sh\necho "{tool} $*" >> "{self.calls}"\n{tail}\n')

    def fake_dpkg(self, installed=None, real=False):
        """dpkg-query that answers for `installed` names, or asks the real one."""
        if real:
            answer = f'exec "{REAL_DPKG_QUERY}" "$@"'
        else:
            names = " ".join(installed or [])
            answer = (f'for n in {names}; do [ "$n" = "$name" ] && {{ printf "install ok installed"; exit 0; }}; done\n'
                      f'grep -qx "$name" "{self.tmp}/now-installed" 2>/dev/null && {{ printf "install ok installed"; exit 0; }}\n'
                      'printf "unknown ok not-installed"')
        write_exe(self.bin / "dpkg-query",
                  f'#!/bin/sh\nfor a; do name=$a; done\necho "dpkg-query $name" >> "{self.calls}"\n{answer}\n')

    def run_script(self, name, *args, env=None):
        full = dict(os.environ, PATH=f"{self.bin}:{os.environ['PATH']}")
        full.update(env or {})
        return subprocess.run(["bash", str(SOURCE / "scripts" / name), *args], env=full,
                              capture_output=True, text=True, timeout=60)

    def called(self, tool):
        return [line for line in self.calls.read_text().splitlines() if line.startswith(tool + " ")]

    @staticmethod
    def packages():
        text = (SOURCE / "scripts" / "setup.sh").read_text()
        block = text.split("packages=(", 1)[1].split(")", 1)[0]
        return block.split()


class SetupScript(ScriptFixture):
    @unittest.skipUnless(REAL_DPKG_QUERY, "no dpkg-query on this machine")
    def test_twice_on_this_set_up_machine_starts_no_apt_get(self):
        # Used to ask for a virtual package name that dpkg never lists, so every run installed.
        self.fake_dpkg(real=True)
        for _ in range(2):
            result = self.run_script("setup.sh")
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(result.stdout, "")
        self.assertEqual(self.called("apt-get"), [])
        self.assertEqual(len(self.called("dpkg-query")), 2 * len(self.packages()))

    def test_everything_installed_is_quiet(self):
        self.fake_dpkg(installed=self.packages())
        result = self.run_script("setup.sh")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
        self.assertEqual(self.called("apt-get"), [])

    def test_installs_only_what_is_missing(self):
        packages = self.packages()
        self.fake_dpkg(installed=[p for p in packages if p not in ("xauth", "fonts-inter")])
        # The stand-in apt-get "installs" by writing the names where the stand-in dpkg looks.
        write_exe(self.bin / "apt-get",
                  f'#!/bin/sh\necho "apt-get $*" >> "{self.calls}"\n'
                  f'[ "$1" = install ] && for a; do echo "$a"; done >> "{self.tmp}/now-installed"\nexit 0\n')
        result = self.run_script("setup.sh")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("Installing: xauth fonts-inter", result.stdout)
        apt = self.called("apt-get")
        self.assertEqual(apt[0], "apt-get update -qq")
        self.assertTrue(apt[1].startswith("apt-get install"), apt)
        self.assertTrue(apt[1].endswith(" xauth fonts-inter"), apt)

    def test_a_name_apt_get_cannot_install_is_an_error(self):
        # A virtual name: apt-get succeeds, dpkg still does not list it.
        self.fake_dpkg(installed=[p for p in self.packages() if p != "xauth"])
        result = self.run_script("setup.sh")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("still not installed after apt-get: xauth", result.stderr)

    def test_every_name_is_a_real_package_here(self):
        if not REAL_DPKG_QUERY:
            self.skipTest("no dpkg-query on this machine")
        for name in self.packages():
            status = subprocess.run([REAL_DPKG_QUERY, "-W", "-f=${Status}", name],
                                    capture_output=True, text=True).stdout
            self.assertEqual(status, "install ok installed", name)


class RunScript(ScriptFixture):
    def setUp(self):
        super().setUp()
        self.fake_dpkg(installed=self.packages())
        self.build = self.tmp / "build"
        (self.build / "tools/fakeservice").mkdir(parents=True)
        (self.build / "app").mkdir(parents=True)
        (self.build / "build.ninja").touch()
        self.listen_fails = self.tmp / "listen-fails"
        write_exe(self.build / "tools/fakeservice/fakeservice",
                  '#!/bin/sh\n'
                  '[ "$1" = --demo-accounts ] && { echo "user name  password"; exit 0; }\n'
                  f'echo "fakeservice $*" >> "{self.calls}"\n'
                  f'[ -e "{self.listen_fails}" ] && {{ echo "fakeservice: cannot listen on 127.0.0.1:$2" >&2; exit 1; }}\n'
                  'echo "fakeservice listening on http://127.0.0.1:$2"\n'
                  'trap "exit 0" TERM\nwhile :; do sleep 0.05; done\n')
        write_exe(self.build / "app/vxoclient",
                  f'#!/bin/sh\necho "vxoclient $VXO_LOCAL_URL $*" >> "{self.calls}"\n')

    def free_port(self):
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            return s.getsockname()[1]

    def run_run(self, port, *args, extra_env=None):
        env = {"BUILD_DIR": str(self.build), "FAKESERVICE_PORT": str(port), "DISPLAY": ":99"}
        env.update(extra_env or {})
        return self.run_script("run.sh", *args, env=env)

    def test_demo_members_reach_the_fake_service(self):
        port = self.free_port()
        result = self.run_run(port, extra_env={"DEMO_MEMBERS": "10000"})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(self.called("fakeservice"), [f"fakeservice --port {port} --demo --demo-members 10000"])

    def test_builds_only_the_client_and_the_fake_service(self):
        # Used to build every target, test suites and benchmarks included.
        port = self.free_port()
        result = self.run_run(port, "--login", "alex.trainee:trainee-demo")
        self.assertEqual(result.returncode, 0, result.stderr)
        builds = [c for c in self.called("cmake") if "--build" in c]
        self.assertEqual(len(builds), 1, self.called("cmake"))
        self.assertTrue(builds[0].endswith("--target vxoclient --target fakeservice"), builds[0])
        self.assertEqual(self.called("fakeservice"), [f"fakeservice --port {port} --demo"])
        self.assertEqual(self.called("vxoclient"),
                         [f"vxoclient http://127.0.0.1:{port} --environment Local --login alex.trainee:trainee-demo"])

    def test_a_taken_port_stops_before_building(self):
        with socket.socket() as taken:
            taken.bind(("127.0.0.1", 0))
            taken.listen()
            port = taken.getsockname()[1]
            result = self.run_run(port)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn(f"port {port}", result.stderr)
        self.assertIn("FAKESERVICE_PORT=", result.stderr)
        self.assertEqual(self.called("cmake"), [])
        self.assertEqual(self.called("vxoclient"), [])

    def test_a_fake_service_that_cannot_listen_stops_the_run(self):
        # Used to go on, and the demo sign-in then failed with "Invalid login information".
        self.listen_fails.touch()
        port = self.free_port()
        result = self.run_run(port)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn(f"port {port}", result.stderr)
        self.assertIn("FAKESERVICE_PORT=", result.stderr)
        self.assertEqual(self.called("vxoclient"), [])

    def test_a_port_that_is_no_number_is_refused(self):
        result = self.run_run("87x5")
        self.assertEqual(result.returncode, 2)
        self.assertIn('FAKESERVICE_PORT="87x5" is not a port number', result.stderr)

    def test_test_script_still_builds_everything(self):
        write_exe(self.bin / "xvfb-run", f'#!/bin/sh\necho "xvfb-run $*" >> "{self.calls}"\n')
        result = self.run_script("test.sh", env={"BUILD_DIR": str(self.build)})
        self.assertEqual(result.returncode, 0, result.stderr)
        builds = [c for c in self.called("cmake") if "--build" in c]
        self.assertEqual(len(builds), 1)
        self.assertNotIn("--target", builds[0])
        self.assertEqual(len(self.called("xvfb-run")), 1)

    def test_without_a_display_it_says_how_to_run_under_xvfb(self):
        env = {"BUILD_DIR": str(self.build), "FAKESERVICE_PORT": str(self.free_port()),
               "DISPLAY": "", "WAYLAND_DISPLAY": "", "QT_QPA_PLATFORM": ""}
        result = self.run_script("run.sh", env=env)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("xvfb-run -a", result.stderr)
        self.assertEqual(self.called("cmake"), [])


if __name__ == "__main__":
    unittest.main()
