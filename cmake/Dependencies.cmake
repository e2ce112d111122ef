# Every library comes from the system; scripts/setup installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLiteCpp REQUIRED)
pkg_check_modules(PhysFS REQUIRED IMPORTED_TARGET physfs)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
