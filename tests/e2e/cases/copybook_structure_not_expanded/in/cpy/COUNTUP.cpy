      * Counts N up to three.
           WHILE N < 3
           BEGIN
               ADD 1 TO N
               DISPLAY "N IS " N
           FI
