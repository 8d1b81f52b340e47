# The game as a web page: build/web/ holds index.html with its .js, .wasm and .data (the assets
# scripts/build-web prepares from the desktop build's, SKIPMOOR_WEB_ASSETS), the page script,
# manifest, icons and service worker.
set(SKIPMOOR_WEB_ASSETS "" CACHE PATH "The assets of the page (scripts/build-web)")
set(SKIPMOOR_WEB_OUT "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the page is written")
if(NOT IS_DIRECTORY "${SKIPMOOR_WEB_ASSETS}")
  message(FATAL_ERROR "SKIPMOOR_WEB_ASSETS must name the page's assets folder")
endif()
set(web "${PROJECT_SOURCE_DIR}/web")
target_sources(skipmoor PRIVATE web_probe.cpp)

set_target_properties(skipmoor PROPERTIES OUTPUT_NAME index SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY "${SKIPMOOR_WEB_OUT}"
  # Relinked (and the assets packed again) when scripts/build-web has copied them anew.
  LINK_DEPENDS "${SKIPMOOR_WEB_ASSETS}/.stamp;${web}/shell.html;${web}/storage.js;${web}/text_field.js;${web}/page.js;${web}/loading.js;${web}/sw.js.in;${web}/manifest.webmanifest;${web}/finish-page;${web}/library_functions.json")
target_link_options(skipmoor PRIVATE
  "--shell-file=${web}/shell.html"
  "--pre-js=${web}/storage.js"
  "--pre-js=${web}/text_field.js"
  "--preload-file=${SKIPMOOR_WEB_ASSETS}@/assets"
  "--exclude-file=${SKIPMOOR_WEB_ASSETS}/.stamp"
  -lidbfs.js
  -sENVIRONMENT=web
  "-sEXPORTED_FUNCTIONS=['_main','_skipmoor_probe','_skipmoor_type_text','_skipmoor_type_key','_skipmoor_drop_file','_skipmoor_drop_text']"
  "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString','ccall']"
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  # Debian's HTML minifier crashes on the shell.
  -sMINIFY_HTML=0
  # SDL hands its audio context to autoResumeAudioContext (page.js resumes it too, at the lift
  # of a finger); SDL's audio calls back through dynCall.
  # (A file, as the names begin with '$'.)
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library_functions.json")
add_custom_command(TARGET skipmoor POST_BUILD
  COMMAND "${web}/finish-page" "${SKIPMOOR_WEB_OUT}" "${SKIPMOOR_WEB_ASSETS}"
  VERBATIM)
