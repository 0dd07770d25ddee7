/* The program's start-up code (.init) and its call stubs (.plt) begin a 64 KB block of their own.
   The kernel maps the cached pages of the 64 KB around each page a start touches; the stubs run
   at every start, and beside the end of .text they brought in 40 KB of code nothing runs. */
SECTIONS { .init : ALIGN(65536) { KEEP(*(SORT_NONE(.init))) } } INSERT AFTER .text;
