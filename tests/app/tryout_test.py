#!/usr/bin/env python3
"""The try-out against a misbehaving service: the real fake service started with faults from its
command line, the real client signing in on it and taking a screenshot, the client's log read.

Usage: tryout_test.py FAKESERVICE VXOCLIENT SCREENSHOT_DIR [unittest args].
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

FAKE, CLIENT, SHOTS = (pathlib.Path(a) for a in sys.argv[1:4])
del sys.argv[1:4]


class TryOut(unittest.TestCase):
    def setUp(self):
        self.home = pathlib.Path(tempfile.mkdtemp(prefix="vxo-tryout-"))
        self.addCleanup(shutil.rmtree, self.home, True)
        SHOTS.mkdir(parents=True, exist_ok=True)

    def start_fake(self, *faults):
        args = [str(FAKE), "--port", "0", "--demo"]
        for fault in faults:
            args += ["--fault", fault]
        fake = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.addCleanup(fake.wait, 10)
        self.addCleanup(fake.terminate)
        line = fake.stdout.readline()
        match = re.search(r"listening on (http://127\.0\.0\.1:\d+)", line)
        self.assertIsNotNone(match, line)
        return match.group(1)

    def sign_in(self, url, shot, user="alex.trainee:trainee-demo", frames=300, extra=()):
        env = dict(os.environ, HOME=str(self.home), XDG_DATA_HOME=str(self.home / "data"),
                   XDG_CONFIG_HOME=str(self.home / "config"), VXO_LOCAL_URL=url)
        env.setdefault("QT_QPA_PLATFORM", "offscreen")
        env.pop("QT_LOGGING_RULES", None)
        result = subprocess.run([str(CLIENT), "--environment", "Local", "--login", user,
                                 "--screenshot", str(SHOTS / shot), "--frames", str(frames), *extra],
                                env=env, capture_output=True, text=True, timeout=120)
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        self.assertTrue((SHOTS / shot).exists())
        return result.stderr

    def test_a_failed_read_during_the_sign_in_is_logged_and_the_dashboard_still_shows(self):
        url = self.start_fake("GET /api/Account/GetUserInfo=status:500")
        log = self.sign_in(url, "tryout-failed-read.png")
        self.assertIn("Response Error [Account/GetUserInfo]: (500)", log)
        self.assertRegex(log, r"Request \[Account/GetUserPrograms\]: GET \(\d+ms\)")

    def test_a_session_list_that_does_not_parse_is_reported_and_its_figures_stay_unknown(self):
        # It used to show "No sessions yet. Your first session is waiting." beside "6 sessions".
        url = self.start_fake("GET /api/EndUser/GetUserVXoResults=malformed")
        log = self.sign_in(url, "tryout-unreadable-sessions.png")
        self.assertIn("[EndUser/GetUserVXoResults]: Reply does not parse", log)
        self.assertRegex(log, r"Request \[Account/GetAnalytics\]: GET \(\d+ms\)")

    def test_a_dropped_sign_in_is_sent_once_and_reported_as_no_connection(self):
        url = self.start_fake("POST /authenticate=drop")
        log = self.sign_in(url, "tryout-dropped-sign-in.png", frames=60)
        self.assertEqual(log.count("Request [/authenticate?version=]: POST"), 1, log[-2000:])
        self.assertIn("Response Error [/authenticate?version=]: (0) Connection closed before the reply; not sent again", log)

    def test_the_default_log_holds_no_reply_bodies(self):
        # A trainee sign-in used to write every reply body: e-mail addresses, birth dates.
        url = self.start_fake()
        log = self.sign_in(url, "tryout-quiet-log.png")
        self.assertRegex(log, r"Request \[Account/GetUserInfo\]: GET \(\d+ms\)")
        self.assertNotIn("Response [", log)
        self.assertNotIn("JSON [", log)
        self.assertNotIn("@", log)

    def test_a_password_reset_leaves_no_address_in_the_default_log(self):
        # The reset request's path and its reply line used to carry "email=ann@example.org".
        url = self.start_fake()
        log = self.sign_in(url, "tryout-reset-password.png", extra=("--reset-password", "ann@example.org"))
        self.assertRegex(log, r"Request \[Register/ResetPassword\?email=\*+\]: GET \(\d+ms\)")
        self.assertRegex(log, r"Reply \[Register/ResetPassword\?email=\*+\]: 200")
        self.assertRegex(log, r"Request \[Account/GetUserInfo\]: GET \(\d+ms\)")
        for line in log.splitlines():
            self.assertNotIn("@", line)


if __name__ == "__main__":
    unittest.main()
