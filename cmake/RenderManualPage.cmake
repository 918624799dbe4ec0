# Renders one page of the manual: cmark turns the Markdown into HTML, which is
# wrapped in a page of its own, and links between pages lead to the rendered
# ".html" files. Run as: cmake -DCMARK=... -DINPUT=... -DOUTPUT=... -DSTYLE=... -P
execute_process(COMMAND ${CMARK} --to html ${INPUT}
                OUTPUT_VARIABLE body RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmark could not render ${INPUT}: ${error}")
endif()
# A link keeps its "#part", which follows the name.
string(REGEX REPLACE "href=\"([^\":#]*)\\.md" "href=\"\\1.html" body "${body}")
# The page's title is its first heading.
string(REGEX MATCH "<h1>([^<]*)</h1>" heading "${body}")
set(title "${CMAKE_MATCH_1}")
if(NOT title STREQUAL "Ulzo manual")
  set(title "${title} · Ulzo manual")
endif()
file(READ ${STYLE} style)
file(WRITE ${OUTPUT} "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>${title}</title>
<style>
${style}</style>
</head>
<body>
<nav><a href=\"index.html\">Ulzo manual</a></nav>
<main>
${body}</main>
</body>
</html>
")
