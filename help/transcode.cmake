# Copies one help source (UTF-8) into the staging folder in GB2312, the code page that
# Chinese help viewers assume for a help file of language 0x804, and makes the pages say so.
# A character outside GB2312 fails the build instead of showing up garbled in the viewer.
#   cmake -DINPUT=<file> -DOUTPUT=<file> -DICONV=<iconv> -P transcode.cmake
file(READ "${INPUT}" text)
string(REPLACE "charset=utf-8" "charset=gb2312" text "${text}")
file(WRITE "${OUTPUT}.utf8" "${text}")
execute_process(
    COMMAND "${ICONV}" -f UTF-8 -t GB2312 "${OUTPUT}.utf8"
    OUTPUT_FILE "${OUTPUT}"
    RESULT_VARIABLE status
    ERROR_VARIABLE problem)
file(REMOVE "${OUTPUT}.utf8")
if(NOT status EQUAL 0)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "${INPUT}: cannot be written in GB2312: ${problem}")
endif()
