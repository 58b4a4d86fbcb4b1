# Boost.Asio and Beast compiled once. Header-only, they have every unit that includes them compile
# their implementation again (the schedulers, the socket operations, the SSL engine, the HTTP
# parser): about 150 s of a cold build. With the two macros their headers declare that code, and
# cmake/asio/asio.cpp alone defines it, in quorvan_boostasio.
# The macros change what the headers declare, so every unit of the tree defines them alike (or
# two units would see one function both inline and not) and the tests' precompiled headers match:
# they are set here, before any target, the fuzz and sanitizer builds included.
add_compile_definitions(BOOST_ASIO_SEPARATE_COMPILATION BOOST_BEAST_SEPARATE_COMPILATION)

add_library(quorvan_boostasio STATIC ${PROJECT_SOURCE_DIR}/cmake/asio/asio.cpp)
set_target_properties(quorvan_boostasio PROPERTIES AUTOMOC OFF)
# Boost's include directories without Boost::headers itself, which brings this library.
target_include_directories(quorvan_boostasio SYSTEM PRIVATE
  $<TARGET_PROPERTY:Boost::headers,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(quorvan_boostasio PRIVATE OpenSSL::SSL OpenSSL::Crypto Threads::Threads)
# Every target that includes Asio or Beast links Boost::headers, directly or through a client
# library; through it each links the compiled part too, and the linker takes it only where used.
set_property(TARGET Boost::headers APPEND PROPERTY INTERFACE_LINK_LIBRARIES quorvan_boostasio)
