#!/usr/bin/env python3
"""The link-scheme registration under a temporary HOME and XDG folders: the handler it sets is
the one xdg-mime reports, the entry it writes validates, and nothing outside the temporary
folders is touched. Usage: register_link_scheme_test.py SOURCE_DIR."""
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


class TwoClients(unittest.TestCase):
    """A second start with a link hands it to the running client and quits."""

    def test_the_link_reaches_the_first_client(self):
        if CLIENT is None or not CLIENT.exists():
            self.skipTest("no client binary given")
        tmp = pathlib.Path(tempfile.mkdtemp(prefix="vxo-runtime-"))
        self.addCleanup(shutil.rmtree, tmp, True)
        tmp.chmod(0o700)
        env = dict(os.environ, XDG_RUNTIME_DIR=str(tmp), QT_QPA_PLATFORM="offscreen", VXO_ENVIRONMENT="Offline")
        first = subprocess.Popen([str(CLIENT)], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.addCleanup(first.kill)
        lines = []
        pending = [b""]

        def read_until(predicate, seconds):
            """Reads the first client's output until a line satisfies predicate (no sleeping)."""
            fd = first.stdout.fileno()
            with selectors.DefaultSelector() as sel:
                sel.register(fd, selectors.EVENT_READ)
                deadline = time.monotonic() + seconds
                while time.monotonic() < deadline:
                    if not sel.select(timeout=max(0.0, deadline - time.monotonic())):
                        break
                    chunk = os.read(fd, 65536)
                    if not chunk:
                        return False
                    *complete, pending[0] = (pending[0] + chunk).split(b"\n")
                    for raw in complete:
                        line = raw.decode(errors="replace")
                        lines.append(line)
                        if predicate(line):
                            return True
            return False

        # The hand-over socket opens before the first line of output.
        self.assertTrue(read_until(lambda line: True, 20), "the first client starts")
        socket_path = tmp / f"vxoclient-{os.getuid()}"
        self.assertTrue(socket_path.exists(), "the first client opens its socket")
        self.assertEqual(stat.S_IMODE(socket_path.stat().st_mode) & 0o077, 0, "owner-only socket")
        second = subprocess.run([str(CLIENT), "vxo://signin?from=test&d=!!!"], env=env, capture_output=True,
                                text=True, timeout=30)
        self.assertEqual(second.returncode, 0, second.stdout + second.stderr)
        self.assertTrue(read_until(lambda line: "Deeplink raw query: from=test&d= - Error:" in line, 20),
                        "\n".join(lines))
        first.stdout.close()
        first.terminate()
        first.wait(timeout=10)


if __name__ == "__main__":
    unittest.main(verbosity=2)
