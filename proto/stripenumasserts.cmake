# Removes the validity assertions from the enumeration setters of a generated header.
# Usage: cmake -DHEADER=<file.pb.h> -P stripenumasserts.cmake
#
# The generated setters assert, in builds without NDEBUG, that an enumeration value is declared.
# The protocol must store numbers the server sends even when the schema does not list them (they
# are rejected later, where a handler converts them), so no build type may abort on them. The
# enumerations have the fixed underlying type int, so any int converts to them without loss.
file(READ "${HEADER}" text)
string(REGEX REPLACE "\n[ \t]*assert\\([^\n]*_IsValid\\(value\\)\\);" "" text "${text}")
file(WRITE "${HEADER}" "${text}")
