       IDENTIFICATION DIVISION.
       PROGRAM-ID. CASES.
      * The test translates this program as it stands and a copy of it
      * in lower case; both must display the same, literals as written.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  COUNTER                 PIC 9 VALUE 0.
       01  GRADE                   PIC X VALUE 'b'.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           PERFORM COUNT-AND-GRADE
           DISPLAY 'Program Ends'
           STOP RUN.

       PROC COUNT-AND-GRADE
       PROCBEGIN
           :COUNTING
           UNTIL COUNTER = 3
           BEGIN
               ADD 1 TO COUNTER
               SELECT
               CASE COUNTER = 1
               BEGIN
                   DISPLAY 'First Pass'
               UNLESS COUNTER NOT = 2
                   DISPLAY 'Second Pass'
               OTHERWISE
                   DISPLAY 'Last Pass'
               FI
           FI
           POSIT
               IF GRADE = 'b' QUIT
               DISPLAY 'Not Reached'
           ADMIT
               DISPLAY 'Grade Is Lower-Case b'
           FI
       EPROC
