#pragma once
// Wires every port once at start-up: where a lower layer asks a higher one through a small
// interface, the program's implementation is installed here.
void SetupPorts();
