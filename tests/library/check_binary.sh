#!/usr/bin/env bash
# The firmware image has no C++ runtime, and loading the library must run no code.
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
exit $failed
