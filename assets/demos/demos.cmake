# The built-in demonstrations, DATA 9101-9104. Each is demo_<n>.dem when a recording is there
# (the raw resource bytes the runner records), else the text description demo_<n>.demo.
# The glob is re-checked at every build, so a recording dropped in is picked up.
file(GLOB TESARI_DEMO_RECORDINGS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/demo_*.dem)
foreach(n 1 2 3 4)
  math(EXPR id "9100 + ${n}")
  set(src ${CMAKE_CURRENT_LIST_DIR}/demo_${n}.dem)
  if(NOT EXISTS ${src})
    set(src ${CMAKE_CURRENT_LIST_DIR}/demo_${n}.demo)
  endif()
  set(out ${CMAKE_BINARY_DIR}/generated/demos/demo_${id}.dat)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/demos
    COMMAND democ ${src} ${out} ${id}
    DEPENDS democ ${src}
    COMMENT "Demonstration ${id}"
    VERBATIM)
  list(APPEND TESARI_DEMO_OUTPUTS ${out})
  tesari_resource(DATA ${id} ${out} DEPENDS tesari_demos)
endforeach()
add_custom_target(tesari_demos DEPENDS ${TESARI_DEMO_OUTPUTS})
