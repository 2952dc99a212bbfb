# Japanese texts live in UTF-8 text tables; the build turns each into CP932 byte strings.
#
#   tesari_text_table(NAME SOURCE)
#     SOURCE is a UTF-8 table (see tools/texttab); the generated header is
#     generated/texts/NAME.h, included as "texts/NAME.h", with
#     namespace texts::NAME { inline constexpr char KEY[] = "<CP932 bytes>"; ... }.
#     Every target that links tesari_texts sees the generated folder and waits for the tables.

add_library(tesari_texts INTERFACE)
target_include_directories(tesari_texts INTERFACE ${CMAKE_BINARY_DIR}/generated)
add_custom_target(tesari_text_tables)
add_dependencies(tesari_texts tesari_text_tables)

function(tesari_text_table name source)
  get_filename_component(src ${source} ABSOLUTE)
  set(out ${CMAKE_BINARY_DIR}/generated/texts/${name}.h)
  add_custom_command(OUTPUT ${out}
    COMMAND texttab ${src} ${out} ${name}
    DEPENDS texttab ${src}
    COMMENT "Text table ${name}"
    VERBATIM)
  add_custom_target(tesari_text_${name} DEPENDS ${out})
  add_dependencies(tesari_text_tables tesari_text_${name})
endfunction()
