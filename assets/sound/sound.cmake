# The game's sounds and tunes: tools/sfx renders every WAVE from its recipe tables,
# tools/tunes turns every assets/sound/tunes/<id>.tune into a Standard MIDI File.
# Included in top-level scope, so the resource library sees these custom commands.

set(SOUND_OUT ${CMAKE_BINARY_DIR}/generated/sound)

# Every WAVE the recipe tables make: the sound effects of tools/sfx/sound_recipes.h and the
# voice clips of tools/sfx/voice_recipes.h, read from their rows, each of which starts its line
# with its id ({1001, "typing tick", ... and {2301, S::kAnnouncer, ...), so that a new recipe is
# rendered and embedded with no list to keep beside it. A change to either table configures the
# build again.
set(SOUND_RECIPE_TABLES ${CMAKE_SOURCE_DIR}/tools/sfx/sound_recipes.h ${CMAKE_SOURCE_DIR}/tools/sfx/voice_recipes.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SOUND_RECIPE_TABLES})
set(SOUND_WAVE_IDS "")
foreach(table ${SOUND_RECIPE_TABLES})
  file(STRINGS ${table} rows REGEX "^[ \t]*{[0-9]+, (\"|S::)")
  foreach(row ${rows})
    if(row MATCHES "^[ \t]*{([0-9]+), ")
      list(APPEND SOUND_WAVE_IDS ${CMAKE_MATCH_1})
    endif()
  endforeach()
endforeach()
if(NOT SOUND_WAVE_IDS)
  message(FATAL_ERROR "no recipe rows found in ${SOUND_RECIPE_TABLES}")
endif()

set(SOUND_MIDI_IDS
  3001 3002 3011 3012 3021 3022 3023 3024 3031
  3401 3402 3403 3404 3405 3406 3501 3901 3902 3903 3904)

set(sound_wave_files "")
foreach(id ${SOUND_WAVE_IDS})
  list(APPEND sound_wave_files ${SOUND_OUT}/${id}.wav)
endforeach()
add_custom_command(
  OUTPUT ${sound_wave_files}
  COMMAND sfx ${SOUND_OUT} ${SOUND_WAVE_IDS}
  DEPENDS sfx
  COMMENT "Rendering sound effects and voice clips"
  VERBATIM)

set(sound_tune_sources "")
set(sound_midi_files "")
foreach(id ${SOUND_MIDI_IDS})
  list(APPEND sound_tune_sources ${CMAKE_SOURCE_DIR}/assets/sound/tunes/${id}.tune)
  list(APPEND sound_midi_files ${SOUND_OUT}/${id}.mid)
endforeach()
add_custom_command(
  OUTPUT ${sound_midi_files}
  COMMAND tunes ${SOUND_OUT} ${sound_tune_sources}
  DEPENDS tunes ${sound_tune_sources}
  COMMENT "Writing the tunes as MIDI files"
  VERBATIM)

add_custom_target(sound_assets DEPENDS ${sound_wave_files} ${sound_midi_files})

foreach(id ${SOUND_WAVE_IDS})
  tesari_resource(WAVE ${id} ${SOUND_OUT}/${id}.wav DEPENDS sound_assets)
endforeach()
foreach(id ${SOUND_MIDI_IDS})
  tesari_resource(MIDI ${id} ${SOUND_OUT}/${id}.mid DEPENDS sound_assets)
endforeach()
