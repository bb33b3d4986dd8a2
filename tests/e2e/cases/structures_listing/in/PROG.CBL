       IDENTIFICATION DIVISION.
       PROGRAM-ID. NESTED.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  I PIC 9.
       01  J PIC 9.
       PROCEDURE DIVISION.
       PROC OUTER
       PROCBEGIN
           WHILE I < 3
           BEGIN
               SELECT
               CASE I = 1
               BEGIN
                   WHILE J < 2 BEGIN ADD 1 TO J FI
               OTHERWISE
               BEGIN
                   MOVE 0 TO J
               FI
               ADD 1 TO I
           FI
       EPROC
