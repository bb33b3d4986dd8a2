      * Counts N up to LIMIT, showing each step.
           WHILE N < LIMIT
           BEGIN
               ADD 1 TO N
               DISPLAY 'N IS ' N
           FI
           UNTIL N = 0
           BEGIN
               SUBTRACT 1 FROM N
           FI
