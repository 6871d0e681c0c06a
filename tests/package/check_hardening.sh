#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the built executable's hardening with readelf: PIE, full RELRO,
# stack protector, a non-executable stack, and that optimised code was
# compiled with _FORTIFY_SOURCE. Usage: check_hardening.sh EXECUTABLE BUILD_DIR
set -uo pipefail
program=$1
build=$2
header=$(readelf -h "$program")
segments=$(readelf -lW "$program")
dynamic=$(readelf -d "$program")
symbols=$(readelf --dyn-syms -W "$program")
commands=$(cat "$build/compile_commands.json")
failed=0
check() {
    if grep -q -E -- "$3" <<<"$2"; then echo "ok   $1"; else echo "FAIL $1"; failed=1; fi
}
check "position-independent executable" "$header" 'DYN \(Position-Independent'
check "RELRO segment" "$segments" 'GNU_RELRO'
check "bound now (full RELRO)" "$dynamic" 'FLAGS.*BIND_NOW|FLAGS_1.*NOW'
check "non-executable stack" "$(grep GNU_STACK <<<"$segments")" ' RW  '
check "stack protector" "$symbols" '__stack_chk_fail'
optimised=$(grep -E -- '-O[123s]' <<<"$commands" || true)
if [ -n "$optimised" ]; then
    unfortified=$(grep -v -- '-D_FORTIFY_SOURCE=2' <<<"$optimised" || true)
    if [ -z "$unfortified" ]; then echo "ok   _FORTIFY_SOURCE=2 on every optimised compile"; else
        echo "FAIL optimised compiles without _FORTIFY_SOURCE=2:"; echo "$unfortified"; failed=1; fi
fi
exit $failed
