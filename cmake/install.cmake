# What `cmake --install` lays down. The game finds its assets from where its program lies, so any prefix works.

install(TARGETS hearthmark hearthmark-cloud RUNTIME DESTINATION bin)
install(DIRECTORY assets ${PROJECT_BINARY_DIR}/assets DESTINATION share/hearthmark
        PATTERN "*.abc" EXCLUDE PATTERN "*.sound" EXCLUDE)
install(FILES packaging/hearthmark.desktop DESTINATION share/applications)
install(FILES assets/icons/app.svg DESTINATION share/icons/hicolor/scalable/apps RENAME hearthmark.svg)

# Programs in the build tree read the sources' assets through this link.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/source-assets SYMBOLIC)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/assets)
