       IDENTIFICATION DIVISION.
       PROGRAM-ID. MACS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  TOTAL           PIC 9(4) VALUE 0.
       01  AMOUNT          PIC 9(4) VALUE 5.
       PROCEDURE DIVISION.
       MAIN-PARA.
           !ADDTO AMOUNT TOTAL.
           !ADDTO 7.
           DISPLAY TOTAL
           STOP RUN.
