       IDENTIFICATION DIVISION.
       PROGRAM-ID. PAYROLL.
      * Adds up the pay and the bonus of a small table of employees.
      * LOAD-TABLE and SUM-PAY are structured procedures: KELPRAN turns
      * each into a section with its own START and EPROC paragraphs.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  EMPLOYEE-TABLE.
           05  EMPLOYEE-ENTRY OCCURS 4 TIMES.
               10  EMP-GRADE       PIC 9.
               10  EMP-PAY         PIC 9(5).
       01  EMP-COUNT               PIC 9(2) VALUE 4.
       01  EMP-INDEX               PIC 9(2).
       01  TOTAL-PAY               PIC 9(7) VALUE ZERO.
       01  BONUS-PAY               PIC 9(7) VALUE ZERO.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           PERFORM LOAD-TABLE
           PERFORM SUM-PAY
           DISPLAY 'TOTAL PAY ' TOTAL-PAY
           DISPLAY 'BONUS PAY ' BONUS-PAY
           STOP RUN.

       PROC LOAD-TABLE
       PROCBEGIN
           MOVE 1 TO EMP-GRADE (1)
           MOVE 02500 TO EMP-PAY (1)
           MOVE 2 TO EMP-GRADE (2)
           MOVE 01800 TO EMP-PAY (2)
           MOVE 3 TO EMP-GRADE (3)
           MOVE 01200 TO EMP-PAY (3)
           MOVE 2 TO EMP-GRADE (4)
           MOVE 01750 TO EMP-PAY (4)
       EPROC

       PROC SUM-PAY
       PROCBEGIN
           MOVE 1 TO EMP-INDEX
       :EMPLOYEES
           WHILE EMP-INDEX NOT > EMP-COUNT
           BEGIN
               ADD EMP-PAY (EMP-INDEX) TO TOTAL-PAY
               SELECT
               CASE EMP-GRADE (EMP-INDEX) = 1
               BEGIN
                   ADD 100 TO BONUS-PAY
               CASE EMP-GRADE (EMP-INDEX) = 2
               BEGIN
                   ADD 50 TO BONUS-PAY
               OTHERWISE
               BEGIN
                   CONTINUE
               FI
               ADD 1 TO EMP-INDEX
           FI
       EPROC
