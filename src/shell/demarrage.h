// The start procedure and the study loop.
#pragma once

// Fills the relay model tables, runs the study loop until the user quits; returns the exit code.
int Main();
