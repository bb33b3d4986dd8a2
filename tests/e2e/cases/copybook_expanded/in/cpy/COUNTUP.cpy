      * Counts N up to three, and misplaces a subcommand.
           WHILE N < 3
           BEGIN
               ADD 1 TO N
               OTHERWISE
               DISPLAY "N IS " N
           FI
