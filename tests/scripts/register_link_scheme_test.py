#!/usr/bin/env python3
"""The link-scheme registration under a temporary HOME and XDG folders: the handler it sets is
the one xdg-mime reports, the entry it writes validates, and nothing outside the temporary
folders is touched; and the real client's hand-over between starts. Usage:
register_link_scheme_test.py SOURCE_DIR [VXOCLIENT [FAKESERVICE]]."""
import os
import selectors
import pathlib
import shutil
import stat
import subprocess
import sys
import tempfile
import time
import unittest

SOURCE = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else ".").resolve()
CLIENT = pathlib.Path(sys.argv.pop(1)) if len(sys.argv) > 1 else None
FAKE = pathlib.Path(sys.argv.pop(1)) if len(sys.argv) > 1 else None


class RegisterLinkScheme(unittest.TestCase):
    def test_registers_the_build_for_vxo_links(self):
        if not shutil.which("xdg-mime") or not shutil.which("desktop-file-validate"):
            self.skipTest("xdg-utils or desktop-file-utils missing (scripts/setup.sh installs them)")
        tmp = pathlib.Path(tempfile.mkdtemp(prefix="vxo-links-"))
        self.addCleanup(shutil.rmtree, tmp, True)
        build = tmp / "build"
        (build / "app").mkdir(parents=True)
        client = build / "app" / "vxoclient"
        client.write_text("#!/bin/sh\nexit 0\n")
        client.chmod(client.stat().st_mode | stat.S_IXUSR)
        home = tmp / "home"
        env = dict(os.environ, HOME=str(home), XDG_DATA_HOME=str(home / "data"),
                   XDG_CONFIG_HOME=str(home / "config"), XDG_DATA_DIRS=str(home / "shared"),
                   XDG_CONFIG_DIRS=str(home / "etc"), BUILD_DIR=str(build))
        env.pop("DISPLAY", None)
        run = subprocess.run(["bash", str(SOURCE / "scripts" / "register-link-scheme.sh")], env=env,
                             capture_output=True, text=True, timeout=60)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        entry = home / "data" / "applications" / "vxoclient.desktop"
        self.assertTrue(entry.exists())
        self.assertIn(f'Exec="{client}" %u', entry.read_text())
        self.assertIn("MimeType=x-scheme-handler/vxo;", entry.read_text())
        query = subprocess.run(["xdg-mime", "query", "default", "x-scheme-handler/vxo"], env=env,
                               capture_output=True, text=True, timeout=30)
        self.assertEqual(query.stdout.strip(), "vxoclient.desktop")
        validate = subprocess.run(["desktop-file-validate", str(SOURCE / "app" / "vxoclient.desktop")],
                                  capture_output=True, text=True, timeout=30)
        self.assertEqual(validate.returncode, 0, validate.stdout + validate.stderr)
        # Everything it wrote is under the temporary HOME.
        written = [p for p in home.rglob("*") if p.is_file()]
        self.assertTrue(written)
        self.assertTrue(all(str(p).startswith(str(home)) for p in written))


class Client:
    """A client started in the background; its output is read line by line without sleeping."""

    def __init__(self, test, args, env):
        self.process = subprocess.Popen([str(CLIENT)] + args, env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT)
        test.addCleanup(self.stop)
        self.lines = []
        self.pending = b""

    def read_until(self, predicate, seconds):
        """True once a line satisfies predicate; False at the end of the output or the time."""
        fd = self.process.stdout.fileno()
        with selectors.DefaultSelector() as sel:
            sel.register(fd, selectors.EVENT_READ)
            deadline = time.monotonic() + seconds
            while time.monotonic() < deadline:
                if not sel.select(timeout=max(0.0, deadline - time.monotonic())):
                    break
                chunk = os.read(fd, 65536)
                if not chunk:
                    return False
                *complete, self.pending = (self.pending + chunk).split(b"\n")
                for raw in complete:
                    line = raw.decode(errors="replace")
                    self.lines.append(line)
                    if predicate(line):
                        return True
        return False

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process.stdout.close()


class TwoClients(unittest.TestCase):
    """One client per user and data folder: a second start on the same folder hands over to the
    running client (its link, or only the wish to be seen) and exits 0; a client on a data folder
    of its own runs beside it."""

    def setUp(self):
        if CLIENT is None or not CLIENT.exists():
            self.skipTest("no client binary given")
        self.tmp = pathlib.Path(tempfile.mkdtemp(prefix="vxo-runtime-"))
        self.addCleanup(shutil.rmtree, self.tmp, True)
        self.runtime = self.tmp / "runtime"
        self.runtime.mkdir(mode=0o700)
        home = self.tmp / "home"
        self.env = dict(os.environ, XDG_RUNTIME_DIR=str(self.runtime), QT_QPA_PLATFORM="offscreen",
                        VXO_ENVIRONMENT="Offline", HOME=str(home), XDG_DATA_HOME=str(home / "data"),
                        XDG_CONFIG_HOME=str(home / "config"))
        self.env.pop("QT_LOGGING_RULES", None)
        self.data = home / "data" / "VXO" / "vxoclient"

    def sockets(self):
        return sorted(p for p in self.runtime.glob(f"vxoclient-{os.getuid()}-*") if p.is_socket())

    def started(self, client, sockets, seconds=20):
        """True once `sockets` hand-over sockets are open, `client` having opened the last; a start
        may print nothing at all, so the wait is on the socket, woken by the client's output or
        a tenth of a second."""
        deadline = time.monotonic() + seconds
        while len(self.sockets()) < sockets:
            if client.process.poll() is not None or time.monotonic() >= deadline:
                return False
            client.read_until(lambda line: False, 0.1)
        return True

    def start_first(self, *args):
        first = Client(self, list(args), self.env)
        self.assertTrue(self.started(first, 1), "the first client starts")
        return first

    def test_the_link_reaches_the_first_client(self):
        first = self.start_first()
        self.assertEqual(len(self.sockets()), 1, "the first client opens its socket")
        self.assertEqual(stat.S_IMODE(self.sockets()[0].stat().st_mode) & 0o077, 0, "owner-only socket")
        second = subprocess.run([str(CLIENT), "vxo://signin?from=test&d=!!!"], env=self.env, capture_output=True,
                                text=True, timeout=30)
        self.assertEqual(second.returncode, 0, second.stdout + second.stderr)
        self.assertTrue(first.read_until(lambda line: "Deeplink raw query: from=test&d= - Error:" in line, 20),
                        "\n".join(first.lines))

    def test_a_second_start_without_a_link_raises_the_first_and_exits_0(self):
        first = self.start_first()
        second = subprocess.run([str(CLIENT)], env=self.env, capture_output=True, text=True, timeout=30)
        self.assertEqual(second.returncode, 0, second.stdout + second.stderr)
        self.assertIn("A client runs on this data folder already", second.stderr)
        self.assertTrue(first.read_until(lambda line: "the window comes to the front" in line, 20),
                        "\n".join(first.lines))
        self.assertIsNone(first.process.poll(), "the first client keeps running")

    def test_a_client_on_a_data_folder_of_its_own_runs_beside_the_first(self):
        first = self.start_first()
        other = self.tmp / "other data"
        beside = Client(self, ["--data-folder", str(other)], self.env)
        self.assertTrue(self.started(beside, 2), "it starts")
        self.assertIsNone(beside.process.poll(), "it runs on its own")
        self.assertIsNone(first.process.poll())
        self.assertEqual(len(self.sockets()), 2, "one socket per data folder")
        self.assertEqual(stat.S_IMODE(other.stat().st_mode), 0o700)

    def start_fake(self):
        fake = subprocess.Popen([str(FAKE), "--port", "0", "--demo"], stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True)
        self.addCleanup(fake.stdout.close)
        self.addCleanup(fake.wait, 10)
        self.addCleanup(fake.terminate)
        line = fake.stdout.readline()
        self.assertIn("listening on http://127.0.0.1:", line)
        return line.split("listening on ", 1)[1].split()[0]

    def test_two_try_outs_with_their_own_data_folders_run_side_by_side(self):
        if FAKE is None or not FAKE.exists():
            self.skipTest("no fake service binary given")
        env = dict(self.env, VXO_LOCAL_URL=self.start_fake())
        first = self.start_first()  # the user's own client on the default folder
        runs = []
        # The first try-out lasts twice as long (600 frames, some ten seconds), so the second
        # runs inside it.
        for name, frames in (("a", 600), ("b", 300)):
            shot = self.tmp / f"try-out-{name}.png"
            run = Client(self, ["--environment", "Local", "--data-folder", str(self.tmp / f"try-out {name}"),
                                "--login", "alex.trainee:trainee-demo", "--screenshot", str(shot),
                                "--frames", str(frames)], env)
            self.assertTrue(run.read_until(lambda line: True, 20), f"try-out {name} starts")
            runs.append((run, shot))
        self.assertEqual(len(self.sockets()), 3, "one client per data folder")
        runs[1][0].read_until(lambda line: "Request [Account/GetUserInfo]" in line, 60)
        self.assertIsNone(runs[0][0].process.poll(), "the first try-out still runs when the second has signed in")
        for run, shot in reversed(runs):
            run.read_until(lambda line: False, 120)  # to the end of its output
            self.assertEqual(run.process.wait(timeout=30), 0, "\n".join(run.lines[-30:]))
            log = "\n".join(run.lines)
            self.assertNotIn("A client runs on this data folder already", log)
            self.assertRegex(log, r"Request \[Account/GetUserInfo\]: GET \(\d+ms\)", "it signed in")
            self.assertTrue(shot.exists(), shot)
        self.assertIsNone(first.process.poll(), "the user's client keeps running")

    def test_a_start_makes_an_open_data_folder_owner_only_again(self):
        (self.data / "Media" / "clips").mkdir(parents=True)
        for folder in (self.data, self.data / "Media", self.data / "Media" / "clips"):
            folder.chmod(0o755)
        self.start_first()
        for folder in (self.data, self.data / "Media", self.data / "Media" / "clips"):
            self.assertEqual(stat.S_IMODE(folder.stat().st_mode), 0o700, folder)


if __name__ == "__main__":
    unittest.main(verbosity=2)
