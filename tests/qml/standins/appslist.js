.pragma library

// The application's games list as the stand-in games models see it when they are made: a test
// that needs other games sets them here first (and clears them again), as the program's list
// exists before any view.
var games = null
