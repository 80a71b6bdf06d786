// Nothing of its own: a floor is linked whole into a shared library around this file, with every
// symbol to be resolved from the floors below, to show a call that runs up a floor.
