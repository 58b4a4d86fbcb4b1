// The compiled part of Boost.Asio and its SSL layer, once for the whole program: every unit is
// built with BOOST_ASIO_SEPARATE_COMPILATION (cmake/QuorvanAsio.cmake), so the headers only
// declare what these define.
#include <boost/asio/impl/src.hpp>
#include <boost/asio/ssl/impl/src.hpp>
