       PROCEDURE DIVISION.
       PROC MAIN
       PROCBEGIN
           WHILE X < 1 BEGIN
               !SETX
           FI
       EPROC
