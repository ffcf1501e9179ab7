#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tarvik authors
# SPDX-License-Identifier: MIT
"""How the root of another Debian is made, with an apt and a mmdebstrap that make nothing. CI makes and enters a real one."""
import os
import pathlib
import subprocess
import tempfile
import unittest

SCRIPTS = pathlib.Path(__file__).resolve().parents[2] / "scripts"
# A machine with bookworm and two sources of packages that are not Debian's.
APT_GET = """#!/bin/bash
[[ $* != *update* ]] || cp "$(sed -n 's/^Dir::Etc::SourceList "\\(.*\\)";/\\1/p' "$APT_CONFIG")" "$STATE/sources"
[[ $1 != indextargets ]] || sed "s/HERE/$(. /etc/os-release && echo "$VERSION_CODENAME")/" <<END
Debian|http://archive/debian/|HERE|main
Debian|http://archive/debian/|HERE-updates|main
Elsewhere|http://elsewhere/|HERE|main
END
"""
APT_CACHE = """#!/bin/bash
printf '%s:\\n  Candidate: %s\\n' first '(none)' second 2
"""
APT_CONFIG = """#!/bin/bash
echo 'Acquire::http::Proxy "http://name:password@proxy/";'
echo 'APT::Architecture "amd64";'
"""
MMDEBSTRAP = """#!/bin/bash
printf '%s\\n' "$@" >"$STATE/arguments"
cat "${@: -1}" >"$STATE/sources-of-root"
mkdir "${@: -2:1}"
echo "$RANDOM" >"${@: -2:1}/content"
exit "$(cat "$STATE/status" 2>/dev/null || echo 0)"
"""


class RootTest(unittest.TestCase):
    def setUp(self):
        directory = tempfile.TemporaryDirectory()
        self.addCleanup(directory.cleanup)
        self.state = pathlib.Path(directory.name)
        self.root = self.state / "roots" / "trixie"
        for name, text in (("apt-get", APT_GET), ("apt-cache", APT_CACHE), ("apt-config", APT_CONFIG), ("mmdebstrap", MMDEBSTRAP)):
            (self.state / name).write_text(text, encoding="utf-8")
            (self.state / name).chmod(0o755)

    def keep(self, *arguments, what=""):
        script = f'set -euo pipefail; . "{SCRIPTS}/lib/debian-packages"; . "{SCRIPTS}/lib/debian-root"; keep_debian_root "$@"'
        environment = {**os.environ, "PATH": f"{self.state}:{os.environ['PATH']}", "STATE": str(self.state)}
        return subprocess.run(["bash", "-c", script, "bash", "trixie", self.root, what, *arguments], env=environment,
                              capture_output=True, text=True, check=False).returncode

    def content(self):
        return (self.root / "content").read_text(encoding="utf-8")

    def arguments(self):
        return (self.state / "arguments").read_text(encoding="utf-8").splitlines()

    def test_has_the_machines_sources_of_debian_with_the_other_release(self):
        self.assertEqual(self.keep("bash"), 0)
        expected = "deb http://archive/debian/ trixie main\ndeb http://archive/debian/ trixie-updates main\n"
        self.assertEqual((self.state / "sources").read_text(encoding="utf-8"), expected)
        self.assertEqual((self.state / "sources-of-root").read_text(encoding="utf-8"), expected)

    def test_has_the_packages_that_the_lines_mean_there(self):
        self.assertEqual(self.keep("bash", "first|second", "first|-", "--", "--variant=apt"), 0)
        self.assertIn("--include=bash,second", self.arguments())
        self.assertIn("--variant=apt", self.arguments())

    def test_is_kept_as_long_as_it_is_to_be_the_same(self):
        self.assertEqual(self.keep("bash", what="1"), 0)
        first = self.content()
        self.assertEqual(self.keep("bash", what="1"), 0)
        self.assertEqual(self.content(), first)
        for change in ({"what": "2"}, {"what": "1", "packages": ["bash", "less"]}, {"what": "1", "packages": ["bash", "--", "-v"]}):
            (self.state / "arguments").unlink()
            self.assertEqual(self.keep(*change.get("packages", ["bash"]), what=change["what"]), 0)
            self.assertTrue(self.arguments())

    def test_is_what_it_was_when_another_cannot_be_made(self):
        self.assertEqual(self.keep("bash"), 0)
        first = self.content()
        (self.state / "status").write_text("1", encoding="utf-8")
        self.assertNotEqual(self.keep("less"), 0)
        self.assertEqual(self.content(), first)
        self.assertEqual([path.name for path in self.root.parent.iterdir()], ["trixie"])

    def test_nothing_that_apt_was_told_is_left_beside_it(self):
        self.assertEqual(self.keep("bash"), 0)
        self.assertEqual(sorted(path.name for path in self.root.iterdir()), [".made-of", "content"])
        self.assertEqual([path.name for path in self.root.parent.iterdir()], ["trixie"])

    def test_what_cannot_be_run_is_one_sentence(self):
        for arguments in (["trixie"], ["../trixie", "true"], []):
            result = subprocess.run([SCRIPTS / "root", *arguments], capture_output=True, text=True, check=False)
            self.assertEqual((result.stdout, result.stderr.count("\n"), result.returncode), ("", 1, 125))


if __name__ == "__main__":
    unittest.main()
