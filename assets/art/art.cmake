# Bitmaps: drawn at build time by the art tools into ${TESARI_ART_DIR}/bmp<ID>.dib and embedded
# as BITMAP resources. The world tool (tools/art/world) draws the palette carriers, terrain,
# backgrounds, effects, items, the interface and the title pictures; the actors tool
# (tools/art/actors) draws the heroine, companions, characters, bosses and shots.
set(TESARI_ART_DIR ${CMAKE_BINARY_DIR}/generated/art)

set(art_world_ids
  150 151
  301 302 303 304 305
  401 402
  501 502 503 504 505 506 507 508 509 510 512 513 514 515 516 517 518 519
  801 802 803 804 811 812 813 814 821 831 841)

# ---- Actor sheets: this block belongs to the actors tool; edit it together with that tool ----
set(art_actor_ids
  200 201 202 203 204 205 206 207 208 209 210 211 212 213 214 215 216 217 218
  281 282 283 284 285 286 287)
set(art_actor_tool art_actors)
# ---- end of the actor block ----

set(art_world_outputs "")
foreach(id ${art_world_ids})
  list(APPEND art_world_outputs ${TESARI_ART_DIR}/bmp${id}.dib)
endforeach()
file(GLOB art_world_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/*.txt)
add_custom_command(
  OUTPUT ${art_world_outputs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TESARI_ART_DIR}
  COMMAND art_world ${TESARI_ART_DIR} ${CMAKE_SOURCE_DIR}/assets/art
  DEPENDS art_world ${art_world_sources}
  COMMENT "Drawing the world bitmaps"
  VERBATIM)
add_custom_target(art_world_bitmaps DEPENDS ${art_world_outputs})
foreach(id ${art_world_ids})
  tesari_resource(BITMAP ${id} ${TESARI_ART_DIR}/bmp${id}.dib DEPENDS art_world_bitmaps)
endforeach()

# The actor sheets are registered once their tool exists, so the build stays whole before it.
if(TARGET ${art_actor_tool})
  set(art_actor_outputs "")
  foreach(id ${art_actor_ids})
    list(APPEND art_actor_outputs ${TESARI_ART_DIR}/bmp${id}.dib)
  endforeach()
  add_custom_command(
    OUTPUT ${art_actor_outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TESARI_ART_DIR}
    COMMAND ${art_actor_tool} ${TESARI_ART_DIR}
    DEPENDS ${art_actor_tool}
    COMMENT "Drawing the actor sheets"
    VERBATIM)
  add_custom_target(art_actor_bitmaps DEPENDS ${art_actor_outputs})
  foreach(id ${art_actor_ids})
    tesari_resource(BITMAP ${id} ${TESARI_ART_DIR}/bmp${id}.dib DEPENDS art_actor_bitmaps)
  endforeach()
endif()
