# The text tables: one line per table, tesari_text_table(NAME FILE); code includes "texts/NAME.h".
tesari_text_table(sys ${CMAKE_CURRENT_LIST_DIR}/sys.txt)
tesari_text_table(shell ${CMAKE_CURRENT_LIST_DIR}/shell.txt)
tesari_text_table(score ${CMAKE_CURRENT_LIST_DIR}/score.txt)
tesari_text_table(startup ${CMAKE_CURRENT_LIST_DIR}/startup.txt)
tesari_text_table(heroine ${CMAKE_CURRENT_LIST_DIR}/heroine.txt)
tesari_text_table(characters ${CMAKE_CURRENT_LIST_DIR}/characters.txt)
tesari_text_table(gimmicks ${CMAKE_CURRENT_LIST_DIR}/gimmicks.txt)
tesari_text_table(ruby ${CMAKE_CURRENT_LIST_DIR}/ruby.txt)
