       IDENTIFICATION DIVISION.
       PROGRAM-ID. STOCK.
      * Tells a low stock from a full one; calls the macro BANNER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  ON-HAND                 PIC 9(3) VALUE 7.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           !BANNER 'STOCK'
           PERFORM CHECK-STOCK
           STOP RUN.

       PROC CHECK-STOCK
       PROCBEGIN
           SELECT
           CASE ON-HAND < 10
           BEGIN
               DISPLAY 'LOW STOCK ' ON-HAND
           OTHERWISE
           BEGIN
               DISPLAY 'STOCK FULL ' ON-HAND
           FI
       EPROC
