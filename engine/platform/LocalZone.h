#pragma once

// Every local-time conversion of Qt goes through the C library, and while TZ is unset glibc
// checks /etc/localtime again on each one: reading 5,000 run dates spent most of its time in
// those file checks. Naming the same file in TZ makes the C library read the zone's rules once
// (Qt still reports the system zone by its name). A TZ the user set is left alone; a change of
// the system zone while the program runs is seen at the next start.
namespace LocalZone {
// Call at start, before any other thread converts times.
void ReadRulesOnce();
}  // namespace LocalZone
