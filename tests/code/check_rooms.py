#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when an include crosses the rooms' rules in ARCHITECTURE.md: a file
of a room including a header of a room it may not use, a room without a
toolkit including a Qt header, or a room the rules do not list."""
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')


def rules():
    text = open(os.path.join(root, 'ARCHITECTURE.md'), encoding='utf-8').read()
    block = re.search(r'```rooms\n(.*?)```', text, re.S).group(1)
    allowed = {}
    for line in block.strip().split('\n'):
        room, _, rest = line.partition(':')
        uses, _, toolkit = rest.partition('|')
        allowed[room.strip()] = (set(uses.split()), toolkit.strip() == 'qt')
    return allowed


def room_of(path):
    parts = os.path.relpath(path, root).split(os.sep)
    if parts[0] == 'tools':
        return 'tools'
    if len(parts) == 2:
        return '.'
    if parts[1] == 'measures':
        return 'measures/' + parts[2]
    return parts[1]


def sources():
    for top in ('src', 'tools'):
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith(('.h', '.cpp')):
                    yield os.path.join(folder, name)


def main():
    allowed = rules()
    headers = {}
    for path in sources():
        if room_of(path) != 'tools':
            headers.setdefault(os.path.basename(path), set()).add(room_of(path))
    faults = []
    for path in sources():
        room = room_of(path)
        if room not in allowed:
            faults.append(f'{path}: room "{room}" is not in the rules')
            continue
        uses, toolkit = allowed[room]
        for number, line in enumerate(open(path, encoding='utf-8'), 1):
            local = re.match(r'#include "([^"]+)"', line)
            system = re.match(r'#include <(Q\w*)', line)
            if system and not toolkit:
                faults.append(f'{path}:{number}: {room} uses no toolkit, but includes <{system.group(1)}>')
            if local:
                for target in headers.get(os.path.basename(local.group(1)), ()):
                    if target != room and target not in uses:
                        faults.append(f'{path}:{number}: {room} may not include "{local.group(1)}" of {target}')
    for fault in sorted(faults):
        print(fault)
    print(f'{len(faults)} includes cross the rooms\' rules')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
