# Asset rules, one file per kind of asset (assets/<kind>/<kind>.cmake). Each runs its tool at
# build time and registers the outputs with tesari_resource(); text tables with tesari_text_table().
file(GLOB asset_rules CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*/*.cmake)
foreach(rules ${asset_rules})
  include(${rules})
endforeach()
