# Run by the build, as a script: draws the portraits with RSVG and writes them as C++ to OUTPUT.
set(portraits # animal, fur, backdrop, shirt
    "bear c98a52 3fb6f5 f2495c" "cat ffa63d 8a5cf0 35c46a" "rabbit ffffff ff6f9c 3fb6f5" "mouse b9c2d9 ffc531 8a5cf0"
    "bear f4f1ff 4a6cf0 ffc531" "cat 9aa3bd 35c46a ff6f9c" "rabbit e8bd8c 22c7c0 f2495c" "mouse ffd98a f2495c 4a6cf0"
    "bear ffcf5c b565f0 22c7c0" "cat fff1dc ff8a3d 4a6cf0" "rabbit d5bdff ffd84d 35c46a" "mouse d9a98a 7ed957 ff8a3d")
set(keys animal fur backdrop shirt)

foreach(portrait IN LISTS portraits)
  separate_arguments(portrait)
  foreach(key value IN ZIP_LISTS keys portrait)
    set(${key} ${value})
  endforeach()
  configure_file("${CMAKE_CURRENT_LIST_DIR}/portrait.svg.in" "${OUTPUT}.svg" @ONLY)
  execute_process(COMMAND "${RSVG}" -o "${OUTPUT}.png" "${OUTPUT}.svg" COMMAND_ERROR_IS_FATAL ANY)
  file(READ "${OUTPUT}.png" bytes HEX)
  string(REGEX REPLACE ".." "\\\\x\\0" bytes "${bytes}")
  string(APPEND files "    \"${bytes}\"sv,\n")
endforeach()

file(WRITE "${OUTPUT}" "#include \"localserver/pictures/Portraits.h\"
using namespace std::string_view_literals;
constexpr std::string_view kFiles[] = {\n${files}};
std::span<const std::string_view> localserver::Portraits() { return kFiles; }\n")
