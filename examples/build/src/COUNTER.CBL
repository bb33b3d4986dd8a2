       IDENTIFICATION DIVISION.
       PROGRAM-ID. COUNTER.
      * Counts down from three; calls no macro.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  LEFT-OVER               PIC 9 VALUE 3.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           PERFORM COUNT-DOWN
           STOP RUN.

       PROC COUNT-DOWN
       PROCBEGIN
           UNTIL LEFT-OVER = 0
           BEGIN
               DISPLAY 'LEFT ' LEFT-OVER
               SUBTRACT 1 FROM LEFT-OVER
           FI
       EPROC
