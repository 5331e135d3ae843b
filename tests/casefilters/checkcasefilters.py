#!/usr/bin/env python3
"""Every case of an area's test program runs under exactly one folder's ctest entry.

The folders of an area build into one program, and each folder's entry picks its cases by a
GoogleTest filter made from its sources. A case the filters miss would never run; a case two
filters match would run twice. Lists each program's cases and matches them against the filters
of the entries that run it.

usage: checkcasefilters.py <ctest> <build folder>
"""
import collections
import fnmatch
import json
import os
import subprocess
import sys


def entries_by_program(ctest, build):
    listing = subprocess.run([ctest, '--show-only=json-v1'], cwd=build, check=True, capture_output=True,
                             text=True).stdout
    by_program = collections.defaultdict(list)
    for test in json.loads(listing)['tests']:
        command = test.get('command') or []
        programs = [part for part in command if part.endswith('_test_program')]
        filters = [part.split('=', 1)[1] for part in command if part.startswith('--gtest_filter=')]
        if programs and filters:
            by_program[programs[0]].append((test['name'], filters[0].split(':')))
    return by_program


def cases_of(program):
    environment = dict(os.environ)
    environment.setdefault('QT_QPA_PLATFORM', 'offscreen')
    listing = subprocess.run([program, '--gtest_list_tests'], check=True, capture_output=True, text=True,
                             env=environment).stdout
    cases, suite = [], None
    for line in listing.splitlines():
        name = line.split('#')[0].strip()
        if not name:
            continue
        if line.startswith(' '):
            cases.append(suite + name)
        else:
            suite = name
    return cases


def main():
    ctest, build = sys.argv[1], sys.argv[2]
    findings = []
    count = 0
    for program, entries in sorted(entries_by_program(ctest, build).items()):
        for case in cases_of(program):
            count += 1
            runners = [name for name, patterns in entries
                       if any(fnmatch.fnmatchcase(case, pattern) for pattern in patterns)]
            if not runners:
                findings.append('%s: %s is run by no entry' % (os.path.basename(program), case))
            elif len(runners) > 1:
                findings.append('%s: %s is run by %s' % (os.path.basename(program), case, ', '.join(runners)))
    for finding in findings:
        print(finding)
    if count == 0:
        print('no area program found')
        return 1
    print('%d cases of area programs, %d findings' % (count, len(findings)))
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main())
