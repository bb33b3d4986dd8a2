       PROCEDURE DIVISION.
       PROC P1
       PROCBEGIN
           WHILE A < 1
           BEGIN
               ADD 1 TO A
           ADMIT
