// The compiled part of Boost.Asio, its SSL layer and Beast, once for the whole program: every
// unit is built with BOOST_ASIO_SEPARATE_COMPILATION and BOOST_BEAST_SEPARATE_COMPILATION
// (cmake/QuorvanAsio.cmake), so the headers only declare what these define.
#include <boost/asio/impl/src.hpp>
#include <boost/asio/ssl/impl/src.hpp>
#include <boost/beast/src.hpp>
