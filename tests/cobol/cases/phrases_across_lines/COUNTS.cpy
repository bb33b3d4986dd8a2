       01  NAMED                   PIC 9 VALUE 2.
