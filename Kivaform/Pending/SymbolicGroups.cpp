// Nothing of the symbolic groups waits here any more.
