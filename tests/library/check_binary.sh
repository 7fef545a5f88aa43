#!/usr/bin/env bash
# The firmware image has no C++ runtime, loading the library must run no code, and what it
# exports is a promise: exports.txt changes only on purpose.
set -euo pipefail
library=$1
failed=0

reject() {
    [ -z "$2" ] || { printf '%s:\n%s\n' "$1" "$2"; failed=1; }
}

reject "needs more than libc, libm and libgcc" "$(readelf -dW "$library" | grep NEEDED |
    grep -vE '\[(libc|libm|libgcc_s|ld-linux[^.]*)\.so' || true)"
reject "exports or imports C++ names" "$(readelf --dyn-syms -W "$library" |
    grep -E ' (_Z|__gxx_|__cxa_(guard|atexit|throw|pure)|__aeabi_atexit)' || true)"
reject "has static constructors" "$(readelf -sW "$library" | grep _GLOBAL__sub_I || true)"
reject "exports other names than exports.txt lists" "$(diff <(grep -v '^#' "$(dirname "$0")/exports.txt") \
    <(readelf --dyn-syms -W "$library" | awk '$5 ~ /GLOBAL|WEAK/ && $7 != "UND" { print $8 }' |
        LC_ALL=C sort) || true)"

require() {
    [[ $(readelf "$2" -W "$library") == *"$3"* ]] || { echo "is built without $1"; failed=1; }
}

require "a SONAME" --dynamic "[libsivo.so.1]"
require RELRO --segments GNU_RELRO
require "stack protection" --dyn-syms __stack_chk_fail
exit $failed
