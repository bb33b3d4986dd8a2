       IDENTIFICATION DIVISION.
       PROGRAM-ID. XREFT.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  ITEMS       PIC X OCCURS 5 DEPENDING ON CNT.
       01  CNT         PIC 9 VALUE 5.
       01  COUNTER     PIC 9(3) VALUE 0.
       01  counter     PIC 9(3) VALUE 0.
       01  MSG         PIC X(10) VALUE 'HELLO'.
       PROCEDURE DIVISION.
       MAIN-PARA.
           PERFORM SHOW-PARA.
           MOVE "DONE" TO MSG.
           STOP RUN.
       SHOW-PARA.
           ADD 1 TO COUNTER, counter.
           DISPLAY MSG ' ' COUNTER.
