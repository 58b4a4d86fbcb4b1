# Boost.Asio compiled once. Header-only, it has every unit that includes it compile its
# implementation again (the schedulers, the socket operations, the SSL engine): about 150 s of a
# cold build. With the macro its headers declare that code, and cmake/asio/asio.cpp alone defines
# it, in quorvan_boostasio.
# The macro changes what the headers declare, so every unit of the tree defines it alike (or two
# units would see one function both inline and not) and the tests' precompiled headers match: it
# is set here, before any target, the fuzz and sanitizer builds included.
# Beast stays header-only: only the HTTPS exchange uses it, and the two engine units that include
# its headers took as long with its code inline as without, while its compiled sources (WebSocket,
# zlib and the test stream with the HTTP code) cost asio.cpp about 10 s.
add_compile_definitions(BOOST_ASIO_SEPARATE_COMPILATION)

add_library(quorvan_boostasio STATIC ${PROJECT_SOURCE_DIR}/cmake/asio/asio.cpp)
set_target_properties(quorvan_boostasio PROPERTIES AUTOMOC OFF)
# Boost's include directories without Boost::headers itself, which brings this library.
target_include_directories(quorvan_boostasio SYSTEM PRIVATE
  $<TARGET_PROPERTY:Boost::headers,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(quorvan_boostasio PRIVATE OpenSSL::SSL OpenSSL::Crypto Threads::Threads)
# Every target that includes Asio links Boost::headers, directly or through a client
# library; through it each links the compiled part too, and the linker takes it only where used.
set_property(TARGET Boost::headers APPEND PROPERTY INTERFACE_LINK_LIBRARIES quorvan_boostasio)
