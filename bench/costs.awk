# Sums a callgrind profile (written with --compress-strings=no --compress-pos=no) by where the
# instructions ran. Prints three counts:
#   library   run in libsivo.so, or in the C library on its behalf
#   total     everything counted
#   calls     calls of the firmware's services from the library (to the stand-in)
function isLibrary(object) { return object ~ /\/libsivo\.so/ }
function isStandIn(object) { return object ~ /\/libsivo_standin\.so/ }

/^ob=/ { object = substr($0, 4); next }
/^cob=/ { callee = substr($0, 5); next }
/^fn=/ { callee = ""; next }
/^calls=/ { inCall = 1; next }
/^[0-9]/ {
    if (inCall) {
        target = callee != "" ? callee : object
        if (isLibrary(object) && !isLibrary(target)) {
            if (isStandIn(target)) services += $2
            else library += $2
        }
        inCall = 0
        callee = ""
    } else {
        total += $2
        if (isLibrary(object)) library += $2
    }
}
END { printf "library %d total %d services %d\n", library, total, services }
