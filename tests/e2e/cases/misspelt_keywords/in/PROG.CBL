       IDENTIFICATION DIVISION.
       PROGRAM-ID. PROG.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  EMP-INDEX               PIC 9(2) VALUE 1.
       01  EMP-COUNT               PIC 9(2) VALUE 4.
       01  EMP-GRADE               PIC 9.
       01  TOTAL-PAY               PIC 9(7) VALUE ZERO.
       01  BONUS-PAY               PIC 9(7) VALUE ZERO.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           PERFORM SUM-PAY
           DISPLAY 'TOTAL PAY ' TOTAL-PAY
           DISPLAY 'BONUS PAY ' BONUS-PAY
           STOP RUN.

       PROC SUM-PAY
       PROCBEGIN
           MOVE 1 TO EMP-INDEX
           WHLE EMP-INDEX NOT > EMP-COUNT
           BEGIN
               ADD 1 TO TOTAL-PAY
               SELECT
               CASE EMP-GRADE = 1
               BEGIN
                   ADD 100 TO BONUS-PAY
               CASE EMP-GRADE = 2
               BEGIN
                   ADD 50 TO BONUS-PAY
               OTHERWSE
               BEGIN
                   CONTINUE
               FI
               ADD 1 TO EMP-INDEX
           FI
       EPROC
