# Regenerates the pictures into WORK and fails when any differs from the
# committed file in COMMITTED.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${GENERATOR} ${WORK} ${FONT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "make-assets failed: ${status}")
endif()
foreach(name IN ITEMS window.ico main.bmp disc.ico warning.bmp author.bmp video.bmp
    desktop/morvax-navod.ico)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED}/${name} ${WORK}/${name}
    RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "assets/${name} is not what make-assets writes; regenerate it")
  endif()
endforeach()
