#!/usr/bin/env python3
"""The try-out against a misbehaving service: the real fake service started with faults from its
command line, the real client signing in on it and taking a screenshot, the client's log read.

Usage: tryout_test.py FAKESERVICE VXOCLIENT SCREENSHOT_DIR [unittest args].
"""
import json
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


class ClientRun(unittest.TestCase):
    """The fake service and the client run as processes, on a home folder of the test's own."""

    def setUp(self):
        self.home = pathlib.Path(tempfile.mkdtemp(prefix="vxo-tryout-"))
        self.addCleanup(shutil.rmtree, self.home, True)
        SHOTS.mkdir(parents=True, exist_ok=True)

    def start_fake(self, *faults, once=()):
        args = [str(FAKE), "--port", "0", "--demo"]
        for fault in faults:
            args += ["--fault", fault]
        for fault in once:
            args += ["--fault-once", fault]
        fake = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.addCleanup(self.stop_fake, fake)
        line = fake.stdout.readline()
        match = re.search(r"listening on (http://127\.0\.0\.1:\d+)", line)
        self.assertIsNotNone(match, line)
        self.fake = fake
        return match.group(1)

    # Stops the fake service; returns the requests it received ("VERB PATH"), in arrival order.
    def stop_fake(self, fake=None):
        fake = fake or self.fake
        if fake.stdout.closed:
            return []
        if fake.poll() is None:
            fake.terminate()
        rest, _ = fake.communicate(timeout=10)
        return [line[len("received "):] for line in rest.splitlines() if line.startswith("received ")]

    def sign_in(self, url, shot, user="alex.trainee:trainee-demo", frames=300, extra=(), platform=None):
        env = dict(os.environ, HOME=str(self.home), XDG_DATA_HOME=str(self.home / "data"),
                   XDG_CONFIG_HOME=str(self.home / "config"), VXO_LOCAL_URL=url)
        env.setdefault("QT_QPA_PLATFORM", "offscreen")
        if platform:
            env["QT_QPA_PLATFORM"] = platform
        env.pop("QT_LOGGING_RULES", None)
        result = subprocess.run([str(CLIENT), "--environment", "Local", "--login", user,
                                 "--screenshot", str(SHOTS / shot), "--frames", str(frames), *extra],
                                env=env, capture_output=True, text=True, timeout=120)
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        self.assertTrue((SHOTS / shot).exists())
        return result.stderr


class TryOut(ClientRun):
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

    def test_a_failed_tour_trigger_releases_the_queue_and_the_welcome_tour_plays(self):
        url = self.start_fake(once=["POST /api/Account/GetOnboardingSequence=status:500"])
        log = self.sign_in(url, "tryout-tour-after-failed-trigger.png")
        # The leaderboard's unlock and the queue's first trigger go out together; either may fail.
        self.assertRegex(log, r"Response Error \[Account/GetOnboardingSequence\?trigger=(UnlockFeature|CompleteSession)"
                              r"&isBypassCount=False\]: \(500\)")
        self.assertIn("Reply [Account/GetOnboardingSequence?trigger=LoadEnduser&isBypassCount=False]: 200", log)
        self.assertRegex(log, r"Reply \[http://127\.0\.0\.1:\d+/content/tours/welcome\.png\]: 200")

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


class SessionTryOut(ClientRun):
    """A session played through by the client's --play-session, in a real X window: the training
    scene draws with OpenGL (xvfb-run with Mesa)."""

    # The demo trainee's program session, cut to two trials of two seconds so that the try-out
    # plays it through in seconds.
    def short_session(self, questionnaire=""):
        mode = {"Instance": "vxe-core-2", "VXeTemplate": "Core", "sTitle": "Core tracking", "iObjects": 6,
                "iTargets": 2, "iTrials": 2, "fTrialDuration": 2, "fIndexDuration": 1, "fAnswerDuration": 20,
                "iCorePlusTrial": 0, "fCorePlusDuration": 0, "fSpeedOverride": 0, "fInitial_Speed": 1.0,
                "sTrialMode": "Adaptive", "sPlayMode": "Full", "BlueTargets": "", "sEADId": questionnaire,
                "bDynamic": False, "bOpticFlow": False, "fOpticFlowSpeed": 0, "bHighlight": True}
        reply = {"Result": "Success", "Message": "", "Data": {
            "CurrentProgramInfo": {"sCurrentVXP": "vxp-foundations", "sCurrentVXPPh": "ph-1",
                                   "sCurrentVXSG": "sg-2", "iNTarg": 2, "fNThreshold": 1.0, "iNsecs": 2,
                                   "fCurrentBaseline": 1.0, "sEADId": "", "IsAssessment": False},
            "CurrentSessionGroup": [{"sVXPPh": "ph-1", "sEADId": "", "aVXe": [mode]}],
            "TimeUntilNextSession": 0}}
        path = self.home / "short-session.json"
        path.write_text(json.dumps(reply))
        return f"GET /api/Account/GetCurrentUserProgram=body:{path}"

    def play_session(self, url, shot):
        if not os.environ.get("DISPLAY"):
            self.skipTest("no X display for the training scene (run under xvfb-run)")
        return self.sign_in(url, shot, frames=30, extra=("--play-session",), platform="xcb")

    def kept_session_files(self):
        return list(self.home.rglob("LocalSessionData.txt"))

    def test_a_trainee_plays_a_session_by_pointer_and_it_is_sent_once(self):
        url = self.start_fake(self.short_session())
        log = self.play_session(url, "tryout-session-results.png")
        self.assertIn("--play-session: the session is sent", log)
        self.assertRegex(log, r"Reply \[enduser/SetUserVXoResults\]: 200")
        received = self.stop_fake()
        self.assertEqual(received.count("POST /api/enduser/SetUserVXoResults"), 1, received)
        self.assertLess(received.index("POST /api/enduser/SetUserVXoInProgress"),
                        received.index("POST /api/enduser/SetUserVXoResults"))
        self.assertEqual(self.kept_session_files(), [])

    def test_a_mode_with_a_probe_has_its_questions_answered_and_the_session_is_sent(self):
        # The demo core mode's questionnaire gives each of the two trials a probe.
        url = self.start_fake(self.short_session("ead-core"))
        log = self.play_session(url, "tryout-session-probe.png")
        self.assertIn("--play-session: answering the probe's question", log)
        self.assertIn("--play-session: the session is sent", log)
        received = self.stop_fake()
        self.assertIn("GET /api/EndUser/GetS3File", received)
        self.assertEqual(received.count("POST /api/enduser/SetUserVXoResults"), 1, received)

    def test_a_session_refused_once_goes_up_when_the_trainee_tries_again(self):
        url = self.start_fake(self.short_session("ead-core"), once=["POST /api/enduser/SetUserVXoResults=status:500"])
        log = self.play_session(url, "tryout-session-sent-again.png")
        self.assertIn("--play-session: the session could not be sent; trying again", log)
        self.assertIn("--play-session: the session is sent", log)
        received = self.stop_fake()
        self.assertEqual(received.count("POST /api/enduser/SetUserVXoResults"), 2, received)
        self.assertEqual(received.count("POST /api/account/posteadresults"), 1, "the mode's results, once")
        last_send = max(i for i, r in enumerate(received) if r == "POST /api/enduser/SetUserVXoResults")
        self.assertTrue(any(r.lower() == "get /api/enduser/getuservxoresults" for r in received[last_send:]),
                        "the dashboard's data are read again after the session went up")
        self.assertEqual(self.kept_session_files(), [])

    def test_a_session_the_service_refuses_is_kept_and_goes_up_at_the_next_sign_in(self):
        url = self.start_fake(self.short_session(), "POST /api/enduser/SetUserVXoResults=status:500")
        log = self.play_session(url, "tryout-session-not-sent.png")
        self.assertIn("Response Error [enduser/SetUserVXoResults]: (500)", log)
        self.assertIn("--play-session: the session could not be sent; trying again", log)
        self.assertIn("--play-session: signed out with the session kept on this device", log)
        self.assertEqual(len(self.kept_session_files()), 1, log[-3000:])
        received = self.stop_fake()
        self.assertEqual(received.count("POST /api/enduser/SetUserVXoResults"), 2,
                         "sent, then once again\n" + "\n".join(received) + "\n" + log[-3000:])

        url = self.start_fake()
        log = self.sign_in(url, "tryout-kept-session-sent.png")
        self.assertRegex(log, r"Reply \[EndUser/SetUserVXoSessionEncrypted\]: 200")
        self.assertEqual(self.stop_fake().count("POST /api/EndUser/SetUserVXoSessionEncrypted"), 1)
        self.assertEqual(self.kept_session_files(), [])


if __name__ == "__main__":
    unittest.main()
