# Fails unless FILE starts with "ITSF", the signature of a compiled HTML help file.
#   cmake -DFILE=<file> -P check_itsf.cmake
if(NOT EXISTS "${FILE}")
    message(FATAL_ERROR "${FILE} was not produced")
endif()
file(READ "${FILE}" signature LIMIT 4 HEX)
if(NOT signature STREQUAL "49545346")
    message(FATAL_ERROR "${FILE} is not a compiled help file (starts with ${signature})")
endif()
