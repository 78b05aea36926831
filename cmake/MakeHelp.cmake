# Makes the help page of the desktop program from the user guide (with its
# pictures, copied beside the page) and the session-file reference:
#   cmake -DCMARK=… -DSOURCE_DIR=… -DOUTPUT=… -P MakeHelp.cmake
get_filename_component(outputDir ${OUTPUT} DIRECTORY)
file(GLOB pictures ${SOURCE_DIR}/docs/pictures/*.png)
file(COPY ${pictures} DESTINATION ${outputDir}/pictures)
set(body "")
foreach(part docs/user-guide.md docs/session-file.md)
  execute_process(COMMAND ${CMARK} --extension table --extension autolink ${SOURCE_DIR}/${part}
                  OUTPUT_VARIABLE html RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cmark could not read ${part}")
  endif()
  if(part STREQUAL "docs/session-file.md")
    string(APPEND body "<a id=\"session-file\"></a>\n")
  endif()
  string(APPEND body "${html}\n<hr>\n")
endforeach()
# Both parts are on one page: links between them stay on it.
string(REPLACE "href=\"docs/session-file.md\"" "href=\"#session-file\"" body "${body}")
string(REPLACE "href=\"session-file.md\"" "href=\"#session-file\"" body "${body}")
file(WRITE ${OUTPUT} "<!DOCTYPE html>
<html lang=\"en\"><head><meta charset=\"utf-8\">
<title>Kestrelmoor Help</title>
<style>
body { font-family: sans-serif; max-width: 60em; margin: 2em auto; padding: 0 1em; line-height: 1.45; }
pre, code { background: #f4f1ea; } pre { padding: .6em; overflow-x: auto; }
img { max-width: 100%; border: 1px solid #ccc; margin: .5em 0; }
table { border-collapse: collapse; } td, th { border: 1px solid #ccc; padding: .2em .5em; }
</style></head><body>
${body}
</body></html>
")
