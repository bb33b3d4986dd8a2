       IDENTIFICATION DIVISION.
       PROGRAM-ID. TABS.
      * Words after tabs stand at the columns the translator counts.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
	01  W-TOTAL	PIC 9(4).
       01	W-COUNT		PIC 9(4).
       PROCEDURE DIVISION.
       MAIN-PARA.
	    MOVE 1	TO W-COUNT.
	    ADD	W-COUNT TO W-TOTAL.
           DISPLAY	"TOTAL	" W-TOTAL.
	    STOP RUN.
